#pragma once

#include "platform/VentanaUnica.h"

class FormDecay : public VentanaUnica<FormDecay>
{
    Q_OBJECT
public:
    struct Variables {};
    FormDecay();
};
