#pragma once

class QLineEdit;

// The LostFocus rule of a quantity box: the exact text "0" gives MensajeError "Error." and
// the focus back into the box, the text kept. Other zeros ("0,0", "00") and "" pass.
void RechazoCero(QLineEdit *caja);
