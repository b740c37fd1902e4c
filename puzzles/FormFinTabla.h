#pragma once

#include "platform/VentanaUnica.h"

// Congratulates the player on a completed puzzle, with a picture and a sound.
class FormFinTabla : public VentanaUnica<FormFinTabla>
{
    Q_OBJECT
public:
    struct Variables {};
    FormFinTabla();

    // Plays the wave file to its end, meanwhile taking no input; returns at once when it
    // cannot be played.
    void PlayWave(const QString &WaveFile);

private:
    void Form_Load() override;
};
