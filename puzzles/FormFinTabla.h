#pragma once

#include "platform/VentanaUnica.h"

// Congratulates the player on a completed puzzle, with a picture and a sound.
class FormFinTabla : public VentanaUnica<FormFinTabla>
{
    Q_OBJECT
public:
    struct Variables {};
    FormFinTabla();

    // Plays the wave file; nothing when it cannot be opened.
    void PlayWave(const QString &WaveFile);

private:
    void Form_Load() override;
};
