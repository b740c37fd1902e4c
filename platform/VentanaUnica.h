#pragma once

#include "platform/Ventana.h"

#include <QPointer>

// One instance per window class, created at its first showing; showing it again brings
// the same window to the front. Closing destroys it, and the next showing builds its
// controls anew, while Estado() (the class's Variables) lives until the program ends.
//
//   class FormX : public VentanaUnica<FormX> { Q_OBJECT ... struct Variables { int n = 0; }; };
//
// Windows that share controls and handlers derive from a common Base, itself a Ventana
// whose constructor takes the window's name.
template <class Form, class Base = Ventana>
class VentanaUnica : public Base
{
public:
    // Loads the window if needed, without showing it.
    static Form *Cargar()
    {
        if (!Instancia()) {
            instancia = new Form;
            static_cast<Ventana *>(instancia.data())->cargar();
        }
        return instancia;
    }

    // Modeless showing.
    static Form *Mostrar()
    {
        Form *form = Cargar();
        static_cast<Ventana *>(form)->mostrarAlFrente();
        return form;
    }

    // Modal showing: returns once the window is closed or hidden. Meanwhile timers tick
    // and the window's own events are delivered; other windows take no input.
    static void MostrarModal()
    {
        static_cast<Ventana *>(Cargar())->mostrarModal();
    }

    // The loaded window, or nullptr.
    static Form *Instancia()
    {
        if (instancia && instancia->descargada())
            return nullptr;
        return instancia.data();
    }

    static void Descargar()
    {
        if (Form *form = Instancia())
            form->descargar();
    }

    // The window-level variables (the class's struct Variables): they outlive the window.
    static auto &Estado()
    {
        static typename Form::Variables variables;
        return variables;
    }

protected:
    VentanaUnica() : Base(QString::fromLatin1(Form::staticMetaObject.className())) {}

private:
    static inline QPointer<Form> instancia;
};
