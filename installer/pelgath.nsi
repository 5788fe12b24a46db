; Pelgath's Windows installer: puts the four files of the program folder into
; the host program's own folder, beside Pelora's executable and stars.db,
; because the program takes everything from the folder it lies in.
;
;   makensis -INPUTCHARSET UTF8 -DPROGRAM_DIR=<program folder> -DPROGRAM=<pelgath.exe>
;            -DICON=<pelgath.ico> -DOUTFILE=<setup.exe> -DVERSION=<x.y> pelgath.nsi
;
; PROGRAM is the pelgath.exe to install: the build passes a copy of the
; program folder's without its debug symbols.
;
; installer/CMakeLists.txt runs this in the Windows build.

!ifndef PROGRAM_DIR
    !error "Define PROGRAM_DIR: the folder that holds pelgath.exe, deutsch.mo and the help files"
!endif
!ifndef PROGRAM
    !error "Define PROGRAM: the pelgath.exe to install"
!endif
!ifndef ICON
    !error "Define ICON: the program's icon file"
!endif
!ifndef OUTFILE
    !error "Define OUTFILE: the installer to write"
!endif
!ifndef VERSION
    !error "Define VERSION: the program's version, major.minor"
!endif

Unicode true
Target amd64-unicode
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh

!define UNINSTALLER "Pelgath-Uninstall.exe"
; One key whatever the folder: installing again replaces the entry, never adds one.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelgath"
!define PUBLISHER "The Pelgath developers"

Name "Pelgath"
OutFile "${OUTFILE}"
BrandingText "Pelgath ${VERSION}"
; Pelora normally lies under Program Files, so writing there, and registering
; the uninstaller for the whole machine, needs an administrator.
RequestExecutionLevel admin
InstallDir "$PROGRAMFILES64\Pelora"
; A second install offers the folder of the first.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "Pelgath"
VIAddVersionKey /LANG=0 "FileDescription" "Pelgath Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(HostFolderText)"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "$(HostFolderLabel)"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckHostFolder
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the fallback; otherwise the system's language decides.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString HostFolderText ${LANG_ENGLISH} \
    "Pelgath is installed into the program folder of Pelora: the folder that holds Pelora's program and its variable-star catalogue stars.db. Pelgath imports into that Pelora installation."
LangString HostFolderText ${LANG_GERMAN} \
    "Pelgath wird in den Programmordner von Pelora installiert: den Ordner mit Peloras Programm und seinem Veränderlichenkatalog stars.db. Pelgath importiert in diese Pelora-Installation."
LangString HostFolderLabel ${LANG_ENGLISH} "Pelora's program folder"
LangString HostFolderLabel ${LANG_GERMAN} "Programmordner von Pelora"
LangString NoCatalogue ${LANG_ENGLISH} \
    "There is no stars.db in $INSTDIR.$\r$\n$\r$\nPelgath does not start without Pelora's catalogue stars.db beside it. Is this Pelora's program folder?$\r$\n$\r$\nOK installs into this folder anyway; Cancel lets you choose another."
LangString NoCatalogue ${LANG_GERMAN} \
    "In $INSTDIR liegt keine stars.db.$\r$\n$\r$\nPelgath startet nur mit Peloras Katalog stars.db im selben Ordner. Ist dies der Programmordner von Pelora?$\r$\n$\r$\nOK installiert trotzdem in diesen Ordner; mit Abbrechen wählen Sie einen anderen."

; Asked where the folder is chosen, so that Cancel can lead back to the
; choice.  A silent install never shows that page; it is asked from the
; section instead, and /SD IDOK lets it go on.
Function CheckHostFolder
    ${IfNot} ${FileExists} "$INSTDIR\stars.db"
        MessageBox MB_OKCANCEL|MB_ICONEXCLAMATION "$(NoCatalogue)" /SD IDOK IDOK +2
        Abort
    ${EndIf}
FunctionEnd

Section "Pelgath" ProgramSection
    ${If} ${Silent}
        Call CheckHostFolder
    ${EndIf}
    SetOutPath "$INSTDIR"
    SetOverwrite on
    File "${PROGRAM}"
    File "${PROGRAM_DIR}/deutsch.mo"
    File "${PROGRAM_DIR}/pelgath_en.chm"
    File "${PROGRAM_DIR}/pelgath_de.chm"

    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Pelgath"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pelgath.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    ; In KiB, as "Apps & features" reads it: what this section installs.
    SectionGetSize ${ProgramSection} $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

    ; For every user of the machine.  The program takes everything from its
    ; own folder, but the host's folder as the working folder is what a user
    ; who starts it from Pelora's folder gets, too.
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\Pelgath.lnk" "$INSTDIR\pelgath.exe" "" "$INSTDIR\pelgath.exe" 0
SectionEnd

; Only what the installer brought: the folder is Pelora's, and so is every
; other file in it; Pelgath.log is the user's record of past imports.
Section "Uninstall"
    Delete "$INSTDIR\pelgath.exe"
    Delete "$INSTDIR\deutsch.mo"
    Delete "$INSTDIR\pelgath_en.chm"
    Delete "$INSTDIR\pelgath_de.chm"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Pelgath.lnk"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    Delete "$INSTDIR\${UNINSTALLER}"
SectionEnd
