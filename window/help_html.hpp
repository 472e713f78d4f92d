// The built-in help page: one HTML document in UTF-8, shown by the help dialog.
#pragma once

extern const char help_html[];
