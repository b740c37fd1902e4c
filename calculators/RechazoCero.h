#pragma once

class QLineEdit;

// The LostFocus rule of a quantity box: the exact text "0" gives MensajeError "Error." and
// the focus back into the box, the text kept, and voids the click that took the focus
// away. Other zeros ("0,0", "00") and "" pass.
void RechazoCero(QLineEdit *caja);
