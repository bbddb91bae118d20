#include "engine/assets/model_file.h"

#include <fmt/format.h>
#include <meshoptimizer.h>
#include <tiny_gltf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/json_record.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& why) {
  throw ContentError(file.string(), why);
}

/// One component as a float: floats as they are, normalised unsigned integers (colours) scaled to 0..1.
float Component(const unsigned char* p, int type) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return static_cast<float>(*p) / 255.0F;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      std::uint16_t v = 0;
      std::memcpy(&v, p, sizeof v);
      return static_cast<float>(v) / 65535.0F;
    }
    default: {
      float v = 0;
      std::memcpy(&v, p, sizeof v);
      return v;
    }
  }
}

/// The elements of one accessor as floats, `width` to an element (colours may have 3, read as 4 with alpha 1);
/// empty when the accessor is absent.
std::vector<float> Floats(const tinygltf::Model& model, int accessorIndex, int width,
                          const std::filesystem::path& file) {
  if (accessorIndex < 0) return {};
  const tinygltf::Accessor& a = model.accessors.at(static_cast<std::size_t>(accessorIndex));
  const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
  const bool floats = a.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
  const bool normalised = a.normalized && (a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                           a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
  if (!(floats || normalised) || !(components == width || (width == 4 && components == 3))) {
    Fail(file, "a vertex attribute is not " + std::to_string(width) + " numbers");
  }
  const auto size =
      static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType)));
  const tinygltf::BufferView& view = model.bufferViews.at(static_cast<std::size_t>(a.bufferView));
  const tinygltf::Buffer& buffer = model.buffers.at(static_cast<std::size_t>(view.buffer));
  const std::size_t element = size * static_cast<std::size_t>(components);
  const std::size_t stride = view.byteStride ? view.byteStride : element;
  const std::size_t start = view.byteOffset + a.byteOffset;
  if (a.count && start + stride * (a.count - 1) + element > buffer.data.size()) {
    Fail(file, "a vertex attribute runs past its buffer");
  }
  const auto w = static_cast<std::size_t>(width);
  std::vector<float> out(a.count * w, 1.0F);
  for (std::size_t i = 0; i < a.count; ++i) {
    for (std::size_t c = 0; c < static_cast<std::size_t>(components); ++c) {
      out[i * w + c] = Component(&buffer.data[start + i * stride + c * size], a.componentType);
    }
  }
  return out;
}

std::vector<std::uint32_t> Indices(const tinygltf::Model& model, int accessorIndex, std::size_t vertexCount,
                                   const std::filesystem::path& file) {
  std::vector<std::uint32_t> out;
  if (accessorIndex < 0) {
    for (std::uint32_t i = 0; i < vertexCount; ++i) out.push_back(i);
    return out;
  }
  const tinygltf::Accessor& a = model.accessors.at(static_cast<std::size_t>(accessorIndex));
  const tinygltf::BufferView& view = model.bufferViews.at(static_cast<std::size_t>(a.bufferView));
  const tinygltf::Buffer& buffer = model.buffers.at(static_cast<std::size_t>(view.buffer));
  const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
  if (size != 1 && size != 2 && size != 4) Fail(file, "indices of an unknown type");
  const std::size_t start = view.byteOffset + a.byteOffset;
  if (start + a.count * static_cast<std::size_t>(size) > buffer.data.size())
    Fail(file, "indices run past their buffer");
  out.resize(a.count);
  for (std::size_t i = 0; i < a.count; ++i) {
    std::uint32_t v = 0;
    std::memcpy(&v, &buffer.data[start + i * static_cast<std::size_t>(size)], static_cast<std::size_t>(size));
    if (v >= vertexCount) Fail(file, "an index points past its vertices");
    out[i] = v;
  }
  if (out.size() % 3 != 0) Fail(file, "a triangle list whose length is not a multiple of three");
  return out;
}

int Attribute(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

ModelSurface Surface(const tinygltf::Model& model, const tinygltf::Primitive& p, const std::filesystem::path& file) {
  if (p.mode != TINYGLTF_MODE_TRIANGLES) Fail(file, "a surface that is not triangles");
  ModelSurface s;
  if (p.material >= 0) s.material = model.materials.at(static_cast<std::size_t>(p.material)).name;
  const std::vector<float> positions = Floats(model, Attribute(p, "POSITION"), 3, file);
  const std::vector<float> normals = Floats(model, Attribute(p, "NORMAL"), 3, file);
  const std::vector<float> colors = Floats(model, Attribute(p, "COLOR_0"), 4, file);
  const std::size_t count = positions.size() / 3;
  if (normals.size() / 3 != count) Fail(file, "a surface without a normal on every vertex");
  for (std::size_t i = 0; i < count; ++i) {
    s.positions.emplace_back(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]);
    s.normals.emplace_back(normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]);
    if (colors.size() / 4 == count)
      s.colors.emplace_back(colors[4 * i], colors[4 * i + 1], colors[4 * i + 2], colors[4 * i + 3]);
  }
  s.indices = Indices(model, p.indices, count, file);
  return s;
}

std::string ExtraString(const tinygltf::Value& extras, const char* key) {
  if (!extras.IsObject() || !extras.Has(key) || !extras.Get(key).IsString()) return {};
  return extras.Get(key).Get<std::string>();
}

}  // namespace

ModelFile ModelFile::Read(const std::filesystem::path& file) {
  if (!std::filesystem::is_regular_file(file)) Fail(file, "the model file is missing");
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string error;
  std::string warning;
  if (!loader.LoadBinaryFromFile(&model, &error, &warning, file.string())) {
    Fail(file, "not a readable glTF binary model: " + error);
  }
  ModelFile out;
  out._path = file;
  const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
  if (model.scenes.empty()) Fail(file, "the model has no scene");
  const tinygltf::Scene& scene = model.scenes.at(static_cast<std::size_t>(sceneIndex));
  out._sourceHash = ExtraString(scene.extras, "sourceHash");
  if (const std::string sources = ExtraString(scene.extras, "sources"); !sources.empty()) {
    try {
      out._sources = nlohmann::json::parse(sources).get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception&) {
      Fail(file, "its list of sources is not a list of names");
    }
  }
  for (int index : scene.nodes) {
    const tinygltf::Node& n = model.nodes.at(static_cast<std::size_t>(index));
    ModelNode node;
    node.name = n.name;
    if (n.translation.size() == 3) {
      node.position = {static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                       static_cast<float>(n.translation[2])};
    }
    if (n.mesh >= 0) {
      if (!n.rotation.empty() || !n.scale.empty() || !n.matrix.empty()) {
        Fail(file, "node " + n.name + " is turned or scaled; the exporter must apply its transform");
      }
      for (const tinygltf::Primitive& p : model.meshes.at(static_cast<std::size_t>(n.mesh)).primitives) {
        node.surfaces.push_back(Surface(model, p, file));
        for (Vector3& v : node.surfaces.back().positions) v += node.position;
      }
    }
    out._nodes.push_back(std::move(node));
  }
  return out;
}

const ModelNode* ModelFile::Find(const std::string& name) const {
  for (const ModelNode& n : _nodes) {
    if (n.name == name) return &n;
  }
  return nullptr;
}

const ModelNode& ModelFile::Require(const std::string& name, bool withTriangles) const {
  const ModelNode* node = Find(name);
  if (!node) Fail(_path, "the model has no node " + name);
  if (withTriangles) {
    std::size_t triangles = 0;
    for (const ModelSurface& s : node->surfaces) triangles += s.indices.size() / 3;
    if (triangles == 0) Fail(_path, "node " + name + " has no triangles");
  }
  return *node;
}

std::string SourceHash(const std::filesystem::path& contentRoot, const std::vector<std::string>& sources) {
  std::uint64_t h = 0xCBF29CE484222325ULL;
  auto mix = [&h](unsigned char byte) {
    h ^= byte;
    h *= 0x100000001B3ULL;
  };
  for (const std::string& source : sources) {
    std::ifstream in(contentRoot / source, std::ios::binary);
    if (!in) Fail(contentRoot / source, "a source of a model export is missing");
    for (char c : source) mix(static_cast<unsigned char>(c));
    mix(0);
    for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it) {
      mix(static_cast<unsigned char>(*it));
    }
    mix(0);
  }
  return fmt::format("{:016x}", h);
}

void ModelFile::CheckFresh(const std::filesystem::path& contentRoot) const {
  if (_sources.empty() || _sourceHash.empty()) Fail(_path, "the export records no sources; run scripts/make-content");
  std::string now;
  try {
    now = SourceHash(contentRoot, _sources);
  } catch (const ContentError& e) {
    Fail(_path, std::string("stale export: ") + e.what());
  }
  if (now != _sourceHash) {
    Fail(_path, "stale export: its sources changed since it was made (hash " + now + ", recorded " + _sourceHash +
                    "); run scripts/make-content");
  }
}

void OptimizeForDrawing(ModelSurface& surface) {
  const std::size_t count = surface.positions.size();
  if (count == 0 || surface.indices.empty()) return;
  meshopt_optimizeVertexCache(surface.indices.data(), surface.indices.data(), surface.indices.size(), count);
  std::vector<std::uint32_t> remap(count);
  const std::size_t used =
      meshopt_optimizeVertexFetchRemap(remap.data(), surface.indices.data(), surface.indices.size(), count);
  meshopt_remapIndexBuffer(surface.indices.data(), surface.indices.data(), surface.indices.size(), remap.data());
  auto reorder = [&](auto& values) {
    if (values.size() != count) return;
    auto copy = values;
    values.resize(used);
    meshopt_remapVertexBuffer(values.data(), copy.data(), count, sizeof(values[0]), remap.data());
  };
  reorder(surface.positions);
  reorder(surface.normals);
  reorder(surface.colors);
}

ModelSurface Simplified(const ModelSurface& surface, float share, float error) {
  ModelSurface far = surface;
  constexpr std::size_t kFewest = 24;  // indices (eight triangles) below which there is nothing to take away
  if (surface.indices.size() < kFewest) return far;
  const std::size_t triangles = surface.indices.size() / 3;
  const auto target = static_cast<std::size_t>(static_cast<float>(triangles) * share) * 3;
  far.indices.resize(surface.indices.size());
  const std::size_t kept =
      meshopt_simplify(far.indices.data(), surface.indices.data(), surface.indices.size(), &surface.positions[0].x,
                       surface.positions.size(), sizeof(Vector3), std::max<std::size_t>(target, 3), error);
  far.indices.resize(kept);
  OptimizeForDrawing(far);
  return far;
}

}  // namespace engine
