# SQLite for the page, from the amalgamation web/fetch_sqlite.sh unpacks.
# One program uses the database at a time in a page, so the exclusive
# locking mode lets WAL work without shared memory, which the page has not.
set(STK_SQLITE_DIR "" CACHE PATH "folder with sqlite3.c and sqlite3.h")
if(NOT EXISTS ${STK_SQLITE_DIR}/sqlite3.c)
  message(FATAL_ERROR "STK_SQLITE_DIR must name the SQLite amalgamation (web/fetch_sqlite.sh)")
endif()
enable_language(C)
add_library(stk_sqlite3 STATIC ${STK_SQLITE_DIR}/sqlite3.c)
target_include_directories(stk_sqlite3 SYSTEM PUBLIC ${STK_SQLITE_DIR})
target_compile_options(stk_sqlite3 PRIVATE -w -Wno-error -Os)
target_compile_definitions(stk_sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_DEFAULT_LOCKING_MODE=1
  SQLITE_OMIT_LOAD_EXTENSION SQLITE_MAX_MMAP_SIZE=0 SQLITE_DQS=0)
add_library(SQLite::SQLite3 ALIAS stk_sqlite3)
