#pragma once

#include "platform/VentanaUnica.h"

class FormDisoluciones : public VentanaUnica<FormDisoluciones>
{
    Q_OBJECT
public:
    struct Variables {};
    FormDisoluciones();
};
