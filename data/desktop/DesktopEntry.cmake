# Writes one desktop entry at install time, when the prefix is known.
# Exec= is a command line: the program's path is quoted, with the characters
# that quoting does not cover escaped, so a prefix with blanks, quotes or a
# per-cent sign still starts the program. Path= is a plain string.
function(suite_write_desktop_entry dir name exe folder name_zh comment comment_zh)
  set(program "${CMAKE_INSTALL_PREFIX}/${exe}")
  # Inside a quoted argument: \ " ` $ take a backslash.
  string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${program}")
  # Field codes: a literal per-cent sign is written twice.
  string(REPLACE "%" "%%" quoted "${quoted}")
  # The file's own string escapes: every backslash is doubled once more.
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  set(path "${CMAKE_INSTALL_PREFIX}/${folder}")
  string(REPLACE "\\" "\\\\" path "${path}")
  file(MAKE_DIRECTORY "${dir}")
  file(WRITE "${dir}/suite-${name}.desktop"
"[Desktop Entry]
Type=Application
Name=${name}
Name[zh_CN]=${name_zh}
Comment=${comment}
Comment[zh_CN]=${comment_zh}
Exec=\"${quoted}\"
Path=${path}
Icon=suite-${name}
StartupWMClass=${name}
Terminal=false
Categories=Utility;
")
endfunction()
