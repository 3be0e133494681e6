// A save of the document sent as its difference from the stored version: the
// page names the version it last saved or read (If-Match, exactly one tag)
// and sends the new document as pieces of that version's bytes and bytes of
// its own, so that a change to a large document sends only what changed.
//
// The body is a sequence of steps, each a line of ASCII and, for an insert,
// the bytes it announces:
//   c<offset>,<length>\n   the stored version's bytes [offset, offset+length)
//   i<length>\n<bytes>     these bytes
// Numbers are decimal, without signs or leading zeros. The document these
// steps make goes through the same check, write and tag check as a whole
// POST to "/api/state" (StateUpload), with the named version as the only one
// it may replace.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "state_store.hpp"

class SpliceUpload {
  public:
    // `accepted` is the If-Match header's versions; a splice needs exactly one.
    SpliceUpload(std::filesystem::path dir, AcceptedVersions accepted);
    void take(std::string_view piece);
    // Stored, or: BadSplice (no single version named, a step that is not one
    // or reaches past the stored version, a body cut off inside a step),
    // Conflict (the stored version is another), ReadFailed, NotWellFormed
    // (the steps make no JSON object), SaveFailed, DiskFull.
    SaveOutcome finish(bool bodyBroken);

  private:
    bool openBase();
    void step(std::string_view line);
    void copy(std::uint64_t offset, std::uint64_t length);
    void emit(std::string_view bytes);
    void refuse(SaveResult why);

    std::filesystem::path dir_;
    std::optional<std::string> version_;
    StoredDocument base_;
    bool baseOpen_ = false;
    StateUpload upload_;
    std::optional<SaveResult> refused_;
    std::string line_;                // the step's line so far
    std::uint64_t inserting_ = 0;     // bytes of an insert still to come
    std::uint64_t made_ = 0;          // bytes of the new document so far
};
