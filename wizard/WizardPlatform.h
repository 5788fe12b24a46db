#ifndef PELGATH_WIZARDPLATFORM_H
#define PELGATH_WIZARDPLATFORM_H

class wxTopLevelWindow;
class wxWindow;

// What the wizard's window needs where the framework's toolkits differ: its
// taskbar button on Windows, its button labels under GTK.  Each toolkit's
// bodies are in a file of its own, which the build picks
// (WizardPlatformWindows.cpp, WizardPlatformGtk.cpp).
class WizardPlatform
{
public:
    // Gives the wizard, once created and not yet shown, a taskbar button of
    // its own.
    static void GiveTaskbarButton(wxTopLevelWindow& wizard);
    // Puts the program's translated labels on the wizard's help and cancel
    // buttons where the toolkit would keep its own.
    static void TranslateStockButtons(wxWindow& wizard);
};

#endif
