#pragma once

#include "platform/VentanaUnica.h"

class FormPuzle : public VentanaUnica<FormPuzle>
{
    Q_OBJECT
public:
    struct Variables {};
    FormPuzle();
};
