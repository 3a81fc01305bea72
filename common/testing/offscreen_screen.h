#pragma once
// Headless runs draw on Qt's offscreen platform, whose one screen is 800 x 800 pixels unless told
// otherwise: too small for the forms' 1024 x 768 design, whose button column would then lie outside
// the maximised window. This gives the offscreen platform a 1280 x 1024 screen.
namespace ombrelle::testing {

// When QT_QPA_PLATFORM is unset or plain "offscreen", points it at a screen configuration of
// 1280 x 1024 pixels (a file in the temporary folder, removed at exit). Call before the application.
void useLargeOffscreenScreen();

}  // namespace ombrelle::testing
