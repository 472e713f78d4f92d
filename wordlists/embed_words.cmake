# Turns a committed word file (one word a line) into the lines of a C++
# initialiser list, one string literal a word, in file order. Run at build
# time: cmake -DINPUT=<words.txt> -DOUTPUT=<words.inc> -P embed_words.cmake
file(READ "${INPUT}" text)
# Only letters and hyphens may reach a string literal, one word to a line.
if(text MATCHES "[^A-Za-z\n-]" OR text MATCHES "\n\n" OR text MATCHES "^\n" OR NOT text MATCHES "\n$")
  message(FATAL_ERROR "${INPUT}: not one word of letters and hyphens a line")
endif()
string(REGEX REPLACE "([^\n]+)\n" "\"\\1\",\n" body "${text}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Generated at build time from data/${name}; edit that file instead.\n${body}")
