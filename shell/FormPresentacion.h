#pragma once

#include "platform/Controles.h"
#include "platform/VentanaUnica.h"

// The splash window: a photograph with the product name, cut to an ellipse, for 1400 ms;
// then it shows the main window and closes itself.
class FormPresentacion : public VentanaUnica<FormPresentacion>
{
    Q_OBJECT
public:
    struct Variables {};
    FormPresentacion();

    Temporizador *Timer1;
    Etiqueta *Label1;

private Q_SLOTS:
    void Timer1_Timer();

private:
    void Form_Load() override;
    void Form_Activate() override;
};
