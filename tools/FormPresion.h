#pragma once

#include "platform/VentanaUnica.h"

class FormPresion : public VentanaUnica<FormPresion>
{
    Q_OBJECT
public:
    struct Variables {};
    FormPresion();
};
