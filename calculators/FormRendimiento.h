#pragma once

#include "platform/VentanaUnica.h"

class FormRendimiento : public VentanaUnica<FormRendimiento>
{
    Q_OBJECT
public:
    struct Variables {};
    FormRendimiento();
};
