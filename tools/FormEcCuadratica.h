#pragma once

#include "platform/VentanaUnica.h"

class FormEcCuadratica : public VentanaUnica<FormEcCuadratica>
{
    Q_OBJECT
public:
    struct Variables {};
    FormEcCuadratica();
};
