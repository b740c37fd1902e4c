#pragma once

#include "platform/VentanaUnica.h"

class FormCalculadoraMolar : public VentanaUnica<FormCalculadoraMolar>
{
    Q_OBJECT
public:
    struct Variables {};
    FormCalculadoraMolar();
};
