#pragma once

// Starts the program: shows the first window. The event loop is the caller's.
void Inicio();
