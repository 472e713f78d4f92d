# Turns a committed word file (one word a line) into C++ data: the words one
# after another in one string literal, and the length of each word in file
# order. One literal and a table of small numbers need no relocation when the
# program is loaded, where a table of pointers would need one per word.
# Run at build time: cmake -DINPUT=<words.txt> -DOUTPUT=<words.inc> -P embed_words.cmake
file(READ "${INPUT}" text)
# Only letters and hyphens may reach a string literal, one word to a line.
if(text MATCHES "[^A-Za-z\n-]" OR text MATCHES "\n\n" OR text MATCHES "^\n" OR NOT text MATCHES "\n$")
  message(FATAL_ERROR "${INPUT}: not one word of letters and hyphens a line")
endif()
string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\n" ";" words "${text}")
set(literal "")
set(lengths "")
foreach(word IN LISTS words)
  string(LENGTH "${word}" length)
  string(APPEND literal "    \"${word}\"\n")
  string(APPEND lengths "    ${length},\n")
endforeach()
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
  "// Generated at build time from data/${name}; edit that file instead.\n"
  "constexpr char Text[] =\n${literal}    \"\";\n"
  "constexpr unsigned char Lengths[] = {\n${lengths}};\n")
