#pragma once

namespace drive {

// Registers and loads the scene "Gallery": each of the theme's widgets at work, with a figure, tweens
// and particles. It is the place to look at a change to the theme, and a worked example of its use.
void OpenGallery();

}  // namespace drive
