#include "app/ChmHelpViewer.h"

#include <wx/frame.h>

#include <dlfcn.h>

// The wizard runs modally, and GTK then lets only the modal window's own
// window group take input: a help window in the common group could be seen
// but not clicked.  A group of its own frees it.  GTK is already loaded by
// the framework; its symbols are looked up here so that the build needs no
// GTK development files.
void ChmHelpViewer::ReleaseFromModalGrab(wxFrame* helpFrame)
{
    using NewGroup = void* (*)();
    using AddWindow = void (*)(void*, void*);
    using Unref = void (*)(void*);
    auto newGroup = reinterpret_cast<NewGroup>(dlsym(RTLD_DEFAULT, "gtk_window_group_new"));
    auto addWindow = reinterpret_cast<AddWindow>(dlsym(RTLD_DEFAULT, "gtk_window_group_add_window"));
    auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    if (newGroup == nullptr || addWindow == nullptr || unref == nullptr)
        return;
    void* group = newGroup();
    addWindow(group, helpFrame->GetHandle());
    // The window holds its own reference to the group.
    unref(group);
}
