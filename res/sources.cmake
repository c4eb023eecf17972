# The sources of the resource data, named once: the res library and the Windows resource writer
# (a tool built for the build machine) both compile them.
set(TOLMIRA_RES_SOURCES dialog_templates.cpp string_table.cpp)
