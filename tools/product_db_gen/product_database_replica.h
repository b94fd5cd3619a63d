#pragma once
// A maker's product database of any size for the benchmarks: the sample database's offered
// anchors (neither blocked nor unreleased) dealt out in turn, each copy with an id, a name and an
// assignment number of its own and the articles and documents of the anchor it copies. The
// proportions of the three anchor files stay those of the sample.

#include <cstdint>
#include <filesystem>

namespace product_db_gen {

// Writes the three anchor files and both assignment files into DataFolder, from the files of
// the same names in SampleData, with Anchors anchors in all. The first round
// of copies keeps the sample's names; later rounds add " #2", " #3", ... Raises
// std::runtime_error when a sample file does not read or a file cannot be written.
void WriteReplicatedAnchors(const std::filesystem::path& SampleData,
                            const std::filesystem::path& DataFolder, int32_t Anchors);

// Makes Target a shared folder that differs from SampleShared only in its anchors: every entry
// of SampleShared is linked, and so is every file of its data/ folder except those that
// WriteReplicatedAnchors writes there. An existing Target is replaced.
void MakeReplicatedSharedFolder(const std::filesystem::path& SampleShared,
                                const std::filesystem::path& Target, int32_t Anchors);

}  // namespace product_db_gen
