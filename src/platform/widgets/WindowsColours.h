// Windows' choice of light or dark apps, which Qt 6.4 follows only where the
// program asks its Windows platform to.
#pragma once

class QGuiApplication;

namespace sd {

// Before the application object: asks Qt's Windows platform for the system's
// dark window frames and palette and, where apps are to be dark, for a style
// that draws that palette (the Vista style draws light controls whatever the
// palette). A platform or style the person chose is left as it is.
void followWindowsColours(int argc, char** argv);

// After it: where apps are dark, buttons a shade above the window. Qt 6.4's
// dark palette gives them a grey that Fusion draws lighter still, on which
// their white text reads at less than 4:1.
void fitWindowsColours(QGuiApplication& application);

} // namespace sd
