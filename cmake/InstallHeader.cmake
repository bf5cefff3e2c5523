# cmake -DIN=<source header> -DOUT=<installed form> -P InstallHeader.cmake
# The installed form of a library header: its includes of other library headers, written from the
# repository root inside the project ("solver/TrigCoda.h"), become <talmeo/solver/TrigCoda.h>, the form
# that resolves under an installed include/ folder. Nothing else changes.
file(READ "${IN}" text)
string(REGEX REPLACE "#include \"((trig|solver|geo|text)/[A-Za-z0-9_.-]+\\.h)\"" "#include <talmeo/\\1>" text
                     "${text}")
file(CONFIGURE OUTPUT "${OUT}" CONTENT "${text}" @ONLY)
