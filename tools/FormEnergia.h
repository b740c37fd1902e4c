#pragma once

#include "platform/VentanaUnica.h"

class FormEnergia : public VentanaUnica<FormEnergia>
{
    Q_OBJECT
public:
    struct Variables {};
    FormEnergia();
};
