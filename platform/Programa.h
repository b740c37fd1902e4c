#pragma once

#include <functional>

// Ends the whole program at once, whatever windows are open; no window's closing runs.
void TerminarPrograma();

// Replaces what TerminarPrograma does (tests); an empty function restores QCoreApplication::exit.
void PonerSalidaPrograma(std::function<void()> salida);
