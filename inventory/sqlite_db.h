#pragma once
// SQLite behind small owners: the connection, a prepared statement whose
// values are always bound (never pasted into the SQL text), and a transaction
// that rolls back unless it was committed.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace stk::inventory {

// A failed SQLite call, with SQLite's primary result code (SQLITE_CORRUPT,
// SQLITE_FULL, ...).
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&&) = delete;
  Statement(const Statement&) = delete;

  // Parameters are numbered from 1, as in SQLite.
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
  Statement& Bind(int index, long long value);
  Statement& Bind(int index, double value);
  Statement& BindNull(int index);
  Statement& Bind(int index, const std::optional<std::string>& text);
  Statement& Bind(int index, const std::optional<double>& value);
  Statement& Bind(int index, const std::optional<long long>& value);

  // One step: true while a row is there, false when done.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();
  void Reset();

  // Columns are numbered from 0.
  bool IsNull(int col) const;
  std::string Text(int col) const;
  // The text as SQLite holds it, valid until the next step or reset.
  std::string_view TextView(int col) const;
  std::optional<std::string> OptText(int col) const;
  long long Int(int col) const;
  std::optional<long long> OptInt(int col) const;
  double Real(int col) const;
  std::optional<double> OptReal(int col) const;

 private:
  void Check(int rc) const;
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

class Database {
 public:
  enum class Mode { ReadWrite, ReadWriteCreate };
  Database(const std::string& path, Mode mode);
  ~Database();
  Database(Database&& other) noexcept;
  Database& operator=(Database&&) = delete;
  Database(const Database&) = delete;

  // Fixed statements without values (schema, pragmas).
  void Exec(std::string_view sql);
  Statement Prepare(std::string_view sql) { return Statement(db_, sql); }
  // The first column of the first row of a fixed query.
  long long QueryInt(std::string_view sql);
  std::string QueryText(std::string_view sql);
  void SetBusyTimeout(int milliseconds);
  // A check that the first transaction runs before it changes anything; it
  // stays due until it passes once.
  void CheckBeforeFirstWrite(std::function<void(Database&)> check) { writeCheck_ = std::move(check); }
  // Runs the write check now if it is still due: before the user prepares
  // a change that it might refuse.
  void RunWriteCheck();
  // Closing leaves the write-ahead log alone instead of copying it into the
  // file: for a file that must not be written.
  void KeepLogOnClose();
  // The file could only be opened for reading (no write right).
  bool ReadOnly();
  long long LastInsertId() const;
  int Changes() const;
  sqlite3* handle() { return db_; }

 private:
  sqlite3* db_ = nullptr;
  std::function<void(Database&)> writeCheck_;
  bool logWasThere_ = false;  // a -wal beside the file before this connection
};

// BEGIN IMMEDIATE, so that a second copy of the program waits (busy timeout)
// at the start of a change instead of failing in the middle of it. The
// database's write check runs inside, on what the change will build on.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace stk::inventory
