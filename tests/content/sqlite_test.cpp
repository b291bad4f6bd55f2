/*
 * Drives the SQLite binding from Lua through one writable database and the read-only ones that
 * Create shares by name. The fixture's `query` returns the codes of Prepare and Step, so "0 100"
 * means a row is ready and "21 21" (misuse) that the connection is closed.
 */
#include "rig/host_test.h"

namespace {

class SQLiteTest : public HostTest {
 protected:
  SQLiteTest() {
    // The folder `db` becomes a search path so that Create finds the writer's file by its bare
    // name. The quote in the table's name exercises quoting.
    Lua(R"lua(SQLite = Zarn.SQLite
           Zarn.FileUtils.Instance:AddSearchPath(Zarn.FileUtils.Instance:GetWritablePath() .. "/db")
           writer = SQLite.New()
           assert(writer:InitAtWritablePath("db/game.db"))
           writer:Excute([[CREATE TABLE "it's" (n, text); INSERT INTO "it's" VALUES (9007199254740993, '名前'), (1.5, NULL)]])
           function query(db) return db:Prepare([[SELECT * FROM "it's"]]), db:Step() end)lua");
  }
};

TEST_F(SQLiteTest, RunsStatementsAndReadsColumns) {
  EXPECT_EQ(Eval("query(writer)"), "0 100");
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it arrives as 2^53. Column 9 does
  // not exist and gives nil.
  EXPECT_EQ(Eval("writer:ColumnCount(), writer:ColumnLong(0) == 2^53, writer:ColumnText(1), writer:ColumnText(9)"),
            "2 true 名前 nil");
  EXPECT_EQ(Eval("writer:Step(), writer:ColumnInt(0), writer:ColumnDouble(0), writer:ColumnText(1)"), "100 1 1.5 nil");
  // The replaced statement is in mid-row, and would lock the table had it not been finalised.
  EXPECT_EQ(Eval("writer:IsTableExists([[it's]]), writer:IsTableExists([[x' OR ''=']])"), "true false");
  EXPECT_EQ(Eval("writer:Excute([[DROP TABLE \"it's\"]]) == SQLite.SQLITE_OK"), "true");

  // Prepare takes the first statement and logs the rest.
  EXPECT_EQ(Eval("writer:Prepare('SELECT 1; SELECT 2'), writer:Excute('nonsense')"), "0 1");
  EXPECT_EQ(log.Take("SQLite Prepare failed  SELECT 2"), 1);
  EXPECT_EQ(log.Take("SQLite Prepare failed near"), 1);
}

TEST_F(SQLiteTest, SharesReadOnlyDatabasesByName) {
  Lua("reader = SQLite.Create('game.db')");
  EXPECT_EQ(Eval("reader == SQLite.Create('game.db'), reader:Excute('CREATE TABLE t (x)')"), "true 8");
  EXPECT_EQ(log.Take("readonly"), 1);
  // Forgetting the name makes the next Create open a new connection, so closing the old one leaves
  // `second` working.
  Lua("SQLite.RemoveSingleDB('game.db') second = SQLite.Create('game.db') reader:Close()");
  EXPECT_EQ(Eval("reader == second, second == SQLite.Create('game.db'), query(second)"), "false true 0 100");
  EXPECT_EQ(Eval("query(reader)"), "21 21");

  EXPECT_EQ(Eval("SQLite.Create('absent.db')"), "nil");
  EXPECT_EQ(log.Take("SQLite can not open absent.db"), 1);
}

TEST_F(SQLiteTest, OnlyReadersComeBackFromAPause) {
  Lua("reader = SQLite.Create('game.db') query(reader) SQLite.PauseAll()");
  EXPECT_EQ(Eval("query(reader)"), "21 21");
  Lua("SQLite.ResumAll()");
  EXPECT_EQ(Eval("query(reader)"), "0 100");
  EXPECT_EQ(Eval("query(writer)"), "21 21");

  // Closing a shared reader directly must not leave a dead connection under its name.
  Lua("SQLite.CloseAll() writer:InitAtWritablePath('db/game.db') SQLite.Create('game.db'):Close()");
  EXPECT_EQ(Eval("query(writer)"), "0 100");
  Lua("writer:Close()");
  EXPECT_EQ(Eval("query(SQLite.Create('game.db'))"), "0 100");
}

}  // namespace
