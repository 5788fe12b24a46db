/*
 * Acts as the user of a wizard that is about to become modal. As a registered modal hook it gets
 * the dialog in Enter, runs the test's script on it and returns a result, so the modal loop never
 * starts. Scripts move on with Press, whose event is processed before it returns; RunEventsFor and
 * Activate serve steps that need real input.
 */
#include "WizardDriver.h"

#include "wizard/ImportWizard.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

WizardDriver::WizardDriver(Script script)
    : script(std::move(script))
{
    Register();
}

WizardDriver::~WizardDriver()
{
    Unregister();
}

void WizardDriver::Press(wxWizard& wizard, int buttonId)
{
    wxWindow* button = wizard.FindWindow(buttonId);
    // A failed ASSERT returns from Press alone; the calling script carries on.
    ASSERT_NE(button, nullptr) << "no button " << buttonId;
    ASSERT_TRUE(button->IsEnabled()) << "button " << buttonId << " is disabled";
    wxCommandEvent click(wxEVT_BUTTON, buttonId);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void WizardDriver::ForwardToImportPage(wxWizard& wizard, int formatPosition, const wxString& folder)
{
    dynamic_cast<wxListBox*>(wizard.GetCurrentPage()->FindWindow("listBox"))->SetSelection(formatPosition);
    Press(wizard, wxID_FORWARD);
    for (wxWindow* child : wizard.GetCurrentPage()->GetChildren())
    {
        if (wxTextCtrl* field = dynamic_cast<wxTextCtrl*>(child))
            field->SetValue(folder);
    }
    Press(wizard, wxID_FORWARD);
    Press(wizard, wxID_FORWARD);
    ASSERT_EQ(PageNumber(wizard), 4);
}

void WizardDriver::RunEventsFor(int milliseconds)
{
    wxGUIEventLoop loop;
    wxTimer stop;
    // The toolkit ends the innermost loop: one that a dialog runs inside this
    // one ends first.
    stop.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // The timer repeats, so a tick that finds another loop active does nothing and a later one
        // ends this loop.
        if (wxEventLoopBase::GetActive() == &loop)
        {
            stop.Stop();
            loop.Exit();
        }
    });
    stop.Start(milliseconds);
    loop.Run();
}

void WizardDriver::Activate(wxWindow& window)
{
    // Where a window that has just been shown lies is known after a while.
    RunEventsFor(300);
    wxUIActionSimulator input;
    input.MouseMove(window.GetScreenRect().GetPosition() + wxPoint(5, 5));
    RunEventsFor(300);
    input.MouseClick();
    RunEventsFor(300);
}

int WizardDriver::PageNumber(wxWizard& wizard)
{
    int number = 0;
    // Counts the links back to the first page: two predecessors make page 3.
    for (wxWizardPage* page = wizard.GetCurrentPage(); page; page = page->GetPrev())
        ++number;
    return number;
}

int WizardDriver::Enter(wxDialog* dialog)
{
    ImportWizard* wizard = dynamic_cast<ImportWizard*>(dialog);
    if (!wizard)
    {
        ADD_FAILURE() << "unexpected dialog " << dialog->GetClassInfo()->GetClassName() << " \"" << dialog->GetTitle()
                      << "\"";
        // Any value but wxID_NONE keeps the dialog from being shown.
        return wxID_CANCEL;
    }
    EXPECT_FALSE(ran) << "the wizard ran twice";
    ran = true;
    script(*wizard);
    result = wizard->GetReturnCode();
    // A wizard left open has code 0: its caller gets wxID_CANCEL, while Result() still tells 0.
    return result == 0 ? wxID_CANCEL : result;
}

void WizardDriver::Exit(wxDialog*) {}
