#pragma once
// The built reference data file, loaded once through the program's own loader for a whole test suite.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "refdata/reference_load.h"
#include "refdata/reference_store.h"
#include "text/gbk.h"

namespace lumivo::testing {

class ReferenceDataTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!std::filesystem::exists(LUMIVO_TEST_DATA_FILE)) return;
        store_ = new ReferenceStore;
        loaded_ =
            loadReferenceData(*store_, LUMIVO_TEST_DATA_FILE, [](const std::string& m) { message_ = m; });
    }
    static void TearDownTestSuite() {
        delete store_;
        store_ = nullptr;
    }
    void SetUp() override {
        if (store_ == nullptr) GTEST_SKIP() << "no reference data file at " << LUMIVO_TEST_DATA_FILE;
        ASSERT_TRUE(loaded_) << gbkToUtf8(message_);
    }

    // Every row of a query (GBK text, bound values), each as its column texts.
    static std::vector<std::vector<std::string>> rows(const std::string& sql,
                                                      std::vector<SqlValue> params = {}) {
        std::vector<std::vector<std::string>> out;
        store_->forEachRow(sql, params, [&](const Statement& st) {
            std::vector<std::string> row;
            for (int i = 0; i < 25; ++i) row.push_back(st.text(i));
            out.push_back(std::move(row));
        });
        return out;
    }
    static int count(const std::string& sql, std::vector<SqlValue> params = {}) {
        return store_->select(sql, params).integer(0);
    }

    static inline ReferenceStore* store_ = nullptr;
    static inline bool loaded_ = false;
    static inline std::string message_;
};

}  // namespace lumivo::testing
