#pragma once

#include "platform/VentanaUnica.h"

class FormTemperatura : public VentanaUnica<FormTemperatura>
{
    Q_OBJECT
public:
    struct Variables {};
    FormTemperatura();
};
