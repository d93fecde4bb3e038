/*
 * Captures the debug log during each test and lets a test supply a table's text under a resource
 * path. TearDown ends both, so neither overrides nor captured lines carry over to the next test.
 */
#pragma once
// Registers in-memory data tables for a test and removes them afterwards.
#include <gtest/gtest.h>

#include <string>

#include "platform/DebugLog.h"
#include "platform/TextResources.h"

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::DebugLog::StartCapture(); }
    void TearDown() override {
        engine::DebugLog::StopCapture();
        engine::TextResources::ClearOverrides();
    }
    static void SetTable(const std::string& path, const std::string& text) {
        engine::TextResources::SetOverride(path, text);
    }
    // Counts matching log lines, so a line holding the phrase twice still adds one.
    static int ErrorCount() {
        int count = 0;
        for (const auto& line : engine::DebugLog::Captured()) {
            if (line.find("is not loaded") != std::string::npos) ++count;
        }
        return count;
    }
};
