; The Windows installer: per user (no administrator rights), into
; %LOCALAPPDATA%\Programs\bfs-tutor, with a Start menu entry carrying the
; program's icon, an uninstaller and an entry in Apps & Features. Made by
; scripts/windows.sh:
;   makensis -DVERSION=1.0 -DSTAGE=<install tree> -DFILES=<file list> -DOUTFILE=<exe> bfs-tutor.nsi
; FILES lists the installed files and folders, so the uninstaller removes
; those and nothing else from the folder the user chose.
; The program is 64-bit, so is its installer: it runs wherever the program does.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma
!include "MUI2.nsh"

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\bfs-tutor"
Name "$(InstallerName)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\bfs-tutor"
InstallDirRegKey HKCU "${KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1049 "ProductName" "Обход в ширину"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка программы «Обход в ширину»"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "BFS Tutor developers"

!define MUI_ICON "${STAGE}/bfs-tutor.ico"
!define MUI_UNICON "${STAGE}/bfs-tutor.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\bfs-tutor.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks the user's language: Russian first, English otherwise.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

LangString ProgramName ${LANG_RUSSIAN} "Обход в ширину"
LangString ProgramName ${LANG_ENGLISH} "BFS Tutor"
; The wizard's sentences name the program inside them ("мастера установки …").
LangString InstallerName ${LANG_RUSSIAN} "«Обход в ширину»"
LangString InstallerName ${LANG_ENGLISH} "BFS Tutor"

Section
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\$(ProgramName).lnk" "$INSTDIR\bfs-tutor.exe" "" "$INSTDIR\bfs-tutor.ico" 0
    WriteRegStr HKCU "${KEY}" "DisplayName" "$(ProgramName)"
    WriteRegStr HKCU "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${KEY}" "DisplayIcon" "$INSTDIR\bfs-tutor.exe,0"
    WriteRegStr HKCU "${KEY}" "Publisher" "BFS Tutor developers"
    WriteRegStr HKCU "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${KEY}" "ShortcutName" "$(ProgramName).lnk"
    WriteRegStr HKCU "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    ReadRegStr $0 HKCU "${KEY}" "ShortcutName"
    StrCmp $0 "" +2
    Delete "$SMPROGRAMS\$0"
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${KEY}"
SectionEnd
