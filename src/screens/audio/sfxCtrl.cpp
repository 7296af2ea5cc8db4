/*
 * Takes a destroyed sound off the AudioSystem's list, so that pausing and resuming no longer reach
 * for it.
 */
#include "screens/audio/sfxCtrl.h"

#include "screens/audio/AudioSystem.h"

void sfxCtrl::OnDestroy() {
    AudioSystem::RemoveEffect(Owner());
}
