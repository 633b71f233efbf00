# Run at install time: installs the desktop entry with its Exec line naming
# the installed program by its absolute path, so a menu starts it wherever
# the install went, on PATH or not. Takes TEMPELO_DESKTOP_ENTRY (the entry in
# the source tree) and TEMPELO_ENTRY_WORK (a build folder to write it in).
set(program "${CMAKE_INSTALL_PREFIX}/bin/Tempelo_PRO")
if(NOT IS_ABSOLUTE "${program}")
  get_filename_component(program "${program}" ABSOLUTE)
endif()
# A path of plain characters stands bare; any other is quoted as the entry's
# Exec key asks, with its reserved characters escaped, and the backslashes
# then escaped again as the entry's strings ask.
if(program MATCHES "^[A-Za-z0-9/._+-]+$")
  set(command "${program}")
else()
  string(REPLACE "\\" "\\\\" quoted "${program}")
  string(REPLACE "\"" "\\\"" quoted "${quoted}")
  string(REPLACE "`" "\\`" quoted "${quoted}")
  string(REPLACE "$" "\\$" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(command "\"${quoted}\"")
endif()
string(REPLACE "%" "%%" command "${command}")
file(READ "${TEMPELO_DESKTOP_ENTRY}" entry)
string(REGEX MATCH "\nExec=[^\n]*" line "${entry}")
string(REPLACE "${line}" "\nExec=${command}" entry "${entry}")
get_filename_component(name "${TEMPELO_DESKTOP_ENTRY}" NAME)
file(WRITE "${TEMPELO_ENTRY_WORK}/${name}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${TEMPELO_ENTRY_WORK}/${name}")
