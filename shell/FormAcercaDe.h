#pragma once

#include "platform/Controles.h"
#include "platform/VentanaUnica.h"

#include <array>

// The about box: the product name and version over a star field, and an atom whose
// electrons circle the nucleus in ten frames, one every 150 ms.
class FormAcercaDe : public VentanaUnica<FormAcercaDe>
{
    Q_OBJECT
public:
    // The frame shown last, 1 to 9; 0 once frame 10 has shown. Kept across closes.
    struct Variables
    {
        qint16 Fotograma = 0;
    };
    FormAcercaDe();

    Etiqueta *Label1;
    Etiqueta *Label2;
    // Image1 … Image10.
    std::array<Imagen *, 10> imagenes;
    Temporizador *Timer2;

private Q_SLOTS:
    void Timer2_Timer();

private:
    void Form_Load() override;

    Variables &v = Estado();
};
