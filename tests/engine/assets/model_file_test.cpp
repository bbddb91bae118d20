/*
 * Writes small glTF binaries into a temporary directory, reads them back with ModelFile and checks
 * what comes out, then turns to the models committed under the content directory. OneTriangle
 * supplies the JSON and its matching buffer, a test may alter the JSON, and WriteGlb packs both
 * into a file. ErrorOf turns a ContentError into text, so the failure tests can look for the file
 * name and the reason. The freshness tests depend on order: a source must be on disk before its
 * hash is taken, and the hash must be in the JSON before the model is written.
 */
#include "engine/assets/model_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/json_record.h"
#include "support/test_app.h"

namespace {

namespace fs = std::filesystem;
using engine::ContentError;
using engine::ModelFile;

// A path fixed at build time by a macro. The last two tests read models from here, while the
// earlier ones work in a temporary directory.
const fs::path kContent = ZARVO_CONTENT_DIR;

/// The ContentError's message, or "" when `read` threw none.
template <class F>
std::string ErrorOf(F&& read) {
  // Other exception types pass through and fail the calling test. When nothing is thrown the
  // result is "", in which the callers' searches for a word or a path find nothing, so a missing
  // error fails too.
  try {
    read();
  } catch (const ContentError& e) {
    return e.what();
  }
  return "";
}

/// A glTF binary of one JSON chunk (and a binary chunk when `bin` is given).
void WriteGlb(const fs::path& file, const nlohmann::json& gltf, const std::vector<std::uint8_t>& bin = {}) {
  // glTF wants chunks to start and end on four-byte boundaries. Spaces pad the text because JSON
  // ignores whitespace after the value.
  std::string json = gltf.dump();
  while (json.size() % 4) json += ' ';
  // Works on a copy, so the caller's buffer keeps its length, and pads with zeros as binary chunks
  // require.
  std::vector<std::uint8_t> data(bin);
  while (data.size() % 4) data.push_back(0);
  // The file header takes 12 bytes and a chunk header 8. With the 80-byte buffer of OneTriangle
  // the total is 12 + 8 + JSON + 8 + 80, that is the padded JSON plus 108.
  const std::uint32_t total = 12 + 8 + static_cast<std::uint32_t>(json.size()) +
                              (data.empty() ? 0 : 8 + static_cast<std::uint32_t>(data.size()));
  std::ofstream out(file, std::ios::binary);
  // Writes four bytes in the host's own order, which is glTF's little-endian order on a
  // little-endian machine.
  auto word = [&](std::uint32_t w) { out.write(reinterpret_cast<const char*>(&w), 4); };
  word(0x46546C67);  // "glTF"
  word(2);
  word(total);
  word(static_cast<std::uint32_t>(json.size()));
  word(0x4E4F534A);  // "JSON"
  out.write(json.data(), static_cast<std::streamsize>(json.size()));
  // The binary chunk has to follow the JSON one. With no data it is left out altogether, in step
  // with `total` above.
  if (!data.empty()) {
    word(static_cast<std::uint32_t>(data.size()));
    word(0x004E4942);  // "BIN"
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  }
}

/// One triangle under a node called `meshNode`, and an empty node beside it.
nlohmann::json OneTriangle(const std::string& meshNode, std::size_t& binSize, std::vector<std::uint8_t>& bin) {
  const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
  // The triangle uses three indices. The fourth fills the buffer up to a multiple of four: 36 + 36
  // + 8 = 80 bytes, the byteLength stated in the JSON.
  const std::uint16_t indices[] = {0, 1, 2, 0};
  bin.resize(sizeof positions + sizeof normals + sizeof indices);
  std::memcpy(bin.data(), positions, sizeof positions);
  std::memcpy(bin.data() + sizeof positions, normals, sizeof normals);
  std::memcpy(bin.data() + sizeof positions + sizeof normals, indices, sizeof indices);
  binSize = bin.size();
  // The views must follow the memcpy layout above: positions from byte 0, normals from 36, indices
  // from 72. `meshNode` is spliced in unescaped, so a quote or backslash in it would break the
  // parse. `sources` is a JSON array written inside a string, hence the escaped quotes.
  return nlohmann::json::parse(R"({
    "asset": {"version": "2.0"},
    "scene": 0,
    "scenes": [{"nodes": [0, 1], "extras": {"sources": "[\"a.txt\"]", "sourceHash": "0000000000000000"}}],
    "nodes": [{"name": ")" + meshNode +
                               R"(", "mesh": 0}, {"name": "WheelFL", "translation": [-0.7, 0.3, 1.2]}],
    "materials": [{"name": "Paint"}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": 0}]}],
    "accessors": [
      {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
      {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3"},
      {"bufferView": 2, "componentType": 5123, "count": 3, "type": "SCALAR"}],
    "bufferViews": [
      {"buffer": 0, "byteOffset": 0, "byteLength": 36},
      {"buffer": 0, "byteOffset": 36, "byteLength": 36},
      {"buffer": 0, "byteOffset": 72, "byteLength": 6}],
    "buffers": [{"byteLength": 80}]
  })");
}

TEST(ModelFile, ReadsNodesSurfacesAndWhatTheExportRecorded) {
  testing_support::TempDir dir;
  std::size_t size = 0;
  std::vector<std::uint8_t> bin;
  const nlohmann::json gltf = OneTriangle("Body", size, bin);
  WriteGlb(dir.path() / "m.glb", gltf, bin);

  const ModelFile model = ModelFile::Read(dir.path() / "m.glb");
  const engine::ModelNode& body = model.Require("Body", true);
  // An ASSERT, because the lines below index the first surface and must not run without it.
  ASSERT_EQ(body.surfaces.size(), 1U);
  EXPECT_EQ(body.surfaces[0].material, "Paint");
  // The file's 16-bit indices come back as 32-bit ones, and the padding index stays out because
  // the accessor's count is 3.
  EXPECT_EQ(body.surfaces[0].indices, (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_EQ(body.surfaces[0].positions[1], engine::Vector3(1, 0, 0));
  EXPECT_EQ(model.Require("WheelFL").position, engine::Vector3(-0.7F, 0.3F, 1.2F));
  EXPECT_EQ(model.sources(), (std::vector<std::string>{"a.txt"}));
  EXPECT_EQ(model.sourceHash(), "0000000000000000");
}

TEST(ModelFile, BadContentIsAnErrorThatNamesTheFile) {
  testing_support::TempDir dir;
  std::size_t size = 0;
  std::vector<std::uint8_t> bin;
  WriteGlb(dir.path() / "no-body.glb", OneTriangle("Bonnet", size, bin), bin);
  { std::ofstream(dir.path() / "text.glb") << "a car, honestly"; }
  // Only the count changes, from 3 to 4. Four indices do not divide into triangles, and at two
  // bytes apiece they need 8 bytes where their view holds 6.
  nlohmann::json outOfRange = OneTriangle("Body", size, bin);
  outOfRange["accessors"][2]["count"] = 4;  // the fourth index points at a vertex that is not there
  WriteGlb(dir.path() / "bad-index.glb", outOfRange, bin);

  const struct {
    std::string file;
    std::string node;
    std::string says;
  } cases[] = {
      {"missing.glb", "Body", "missing"},      {"text.glb", "Body", "not a readable glTF"},
      {"no-body.glb", "Body", "no node Body"}, {"no-body.glb", "WheelRR", "no node WheelRR"},
      {"bad-index.glb", "Body", "triangle"},
  };
  for (const auto& c : cases) {
    const fs::path file = dir.path() / c.file;
    // Reading and looking up the node share one lambda, so a case passes whichever of the two
    // steps reports the problem.
    const std::string error = ErrorOf([&] { ModelFile::Read(file).Require(c.node, true); });
    EXPECT_NE(error.find(file.string()), std::string::npos) << c.file << ": " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.file << ": " << error;
  }
}

TEST(ModelFile, AnExportIsStaleOnceASourceChanges) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "a.txt") << "the first shape";
  std::size_t size = 0;
  std::vector<std::uint8_t> bin;
  nlohmann::json gltf = OneTriangle("Body", size, bin);
  // Replaces the fixture's recorded hash with the real one. The temporary stream above closes at
  // the end of its statement, so the text is on disk by now.
  gltf["scenes"][0]["extras"]["sourceHash"] = engine::SourceHash(dir.path(), {"a.txt"});
  WriteGlb(dir.path() / "m.glb", gltf, bin);
  const ModelFile model = ModelFile::Read(dir.path() / "m.glb");
  EXPECT_NO_THROW(model.CheckFresh(dir.path()));

  // Opening the stream truncates the old text. `model` is not read again, so CheckFresh has to
  // look at the sources anew on this call.
  std::ofstream(dir.path() / "a.txt") << "the second shape";
  const std::string changed = ErrorOf([&] { model.CheckFresh(dir.path()); });
  EXPECT_NE(changed.find((dir.path() / "m.glb").string()), std::string::npos) << changed;
  EXPECT_NE(changed.find("stale"), std::string::npos) << changed;

  // A deleted source must be reported as stale as well, just like a changed one.
  fs::remove(dir.path() / "a.txt");
  EXPECT_NE(ErrorOf([&] { model.CheckFresh(dir.path()); }).find("stale"), std::string::npos);
}

TEST(ModelFile, TheHashIsTheOneTheContentScriptsRecord) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "a.txt") << "abc";
  // FNV-1a 64 over "a.txt\0abc\0", worked out by hand from the published offset and prime.
  std::uint64_t h = 0xCBF29CE484222325ULL;
  // The explicit length keeps the NULs, where a plain literal would stop at the first: 5 + 1 + 3 +
  // 1 = 10 bytes.
  for (char c : std::string("a.txt\0abc\0", 10)) {
    // The cast stops a negative char from spreading its sign bit over the upper bytes. FNV-1a
    // mixes the byte in first and multiplies after, and the product wraps at 64 bits.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ULL;
  }
  // Sixteen hex digits and the terminator; the format keeps leading zeros.
  char want[17];
  std::snprintf(want, sizeof want, "%016llx", static_cast<unsigned long long>(h));
  EXPECT_EQ(engine::SourceHash(dir.path(), {"a.txt"}), want);
}

TEST(ModelFile, EveryCommittedExportIsFreshAndCarriesItsParts) {
  // The nodes each kind of export must draw: a car's body, a rim's three parts, the shared tyre and brake, a prop's
  // own node (or, for a prop drawn only close by, its detail).
  auto partsOf = [](const fs::path& file, const ModelFile& model) -> std::vector<std::string> {
    // The directory directly above the file decides. A file outside Cars and Props is taken for
    // the tyre or else for a rim.
    const fs::path kind = file.parent_path().filename();
    if (kind == "Cars") return {"Body"};
    if (kind == "Props") return {model.Find("Prop") ? "Prop" : "Detail"};
    if (file.stem() == "tyre") return {"Tyre", "Calliper"};
    return {"Primary", "Secondary", "Screws"};
  };
  int models = 0;
  int wheels = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kContent / "Models")) {
    if (entry.path().extension() != ".glb") continue;
    ++models;
    if (entry.path().parent_path().filename() == "Wheels") ++wheels;
    const ModelFile model = ModelFile::Read(entry.path());
    EXPECT_NO_THROW(model.CheckFresh(kContent)) << entry.path();
    // The occlusion is baked into every vertex of every part, and it darkens somewhere (wells, sills, barrels, where
    // a prop meets the ground): a prop's colours are its parts' own times the occlusion, so it darkens against them.
    float darkest = 1, brightest = 0;
    for (const std::string& part : partsOf(entry.path(), model)) {
      for (const engine::ModelSurface& s : model.Require(part, true).surfaces) {
        EXPECT_EQ(s.colors.size(), s.positions.size()) << entry.path() << " " << part << " " << s.material;
        for (const auto& c : s.colors) {
          darkest = std::min(darkest, c.r);
          brightest = std::max(brightest, c.r);
        }
      }
    }
    const bool prop = entry.path().parent_path().filename() == "Props";
    // Only red is compared. A prop whose brightest red is 0.5 must go below 0.4 somewhere, while
    // other models must go below a fixed 0.6.
    EXPECT_LT(darkest, prop ? 0.8F * brightest : 0.6F) << entry.path();
  }
  // Without this, an empty directory would pass, since the loop would check nothing.
  EXPECT_GT(models, 0);
  EXPECT_EQ(wheels, 9) << "eight rim designs and the tyre";
}

TEST(ModelFile, FarModelsKeepTheOutlineWithFewerTriangles) {
  const ModelFile model = ModelFile::Read(kContent / "Models/Cars/pipit.glb");
  std::size_t near = 0;
  std::size_t far = 0;
  // Taken by value, since OptimizeForDrawing rewrites the surface it is given.
  for (engine::ModelSurface surface : model.Require("Body", true).surfaces) {
    const std::size_t triangles = surface.indices.size() / 3;
    const engine::Vector3 corner = surface.positions.front();
    engine::OptimizeForDrawing(surface);
    EXPECT_EQ(surface.indices.size() / 3, triangles) << surface.material << ": the same triangles, reordered";
    const engine::ModelSurface coarse = engine::Simplified(surface, 0.2F);
    EXPECT_GT(coarse.indices.size(), 0U) << surface.material;
    near += triangles;
    far += coarse.indices.size() / 3;
    // The outline stays where it was: no vertex of the far model lies outside the near one's box.
    engine::Vector3 lo = corner;
    engine::Vector3 hi = corner;
    for (const auto& p : surface.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    // Goes through the indices, so the vertices checked are those the far triangles use. The small
    // margin allows for rounding.
    for (std::uint32_t i : coarse.indices) {
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(coarse.positions[i], lo - 1e-4F)) &&
                  glm::all(glm::lessThanEqual(coarse.positions[i], hi + 1e-4F)))
          << surface.material;
    }
  }
  // Summed over the surfaces, so one that hardly shrinks can be made up for by another. Of 1000
  // near triangles at most 499 may remain.
  EXPECT_LT(far * 2, near) << far << " of " << near;
}

}  // namespace
