#pragma once

#include "platform/VentanaUnica.h"

class FormPuzle2 : public VentanaUnica<FormPuzle2>
{
    Q_OBJECT
public:
    struct Variables {};
    FormPuzle2();
};
