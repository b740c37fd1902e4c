#pragma once

// For a LostFocus handler that refuses its box and takes the focus back: the mouse press
// that moved the focus away, still on its way to the control pressed, is dropped, so that
// control gets no click. Call it after the message box. When no press is on its way (the
// focus left by Tab), nothing is dropped: the guard ends when the event loop next runs.
void AnularPulsacionEnCurso();
