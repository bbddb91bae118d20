/*
 * Keeps named recipes in one process-wide map and builds object trees from them. Both Instantiate
 * overloads look the recipe up, create the root, switch it off, run the build function and only
 * then switch it on if the recipe asks.
 */
#include "engine/scene/templates.h"

#include <stdexcept>

#include "engine/core/globals.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {
struct TemplateRegistry {
  std::map<std::string, Template> templates;
};
}  // namespace

void Templates::Register(Template t) {
  auto& reg = Globals::Get<TemplateRegistry>().templates;
  std::string name = t.name;
  // The name is copied out beforehand because t is moved from here. Registering a name again
  // replaces the earlier recipe.
  reg[name] = std::move(t);
}

bool Templates::Has(const std::string& name) { return Globals::Get<TemplateRegistry>().templates.count(name) != 0; }

GameObject& Templates::Instantiate(const std::string& name, Transform* parent) {
  auto& reg = Globals::Get<TemplateRegistry>().templates;
  auto it = reg.find(name);
  if (it == reg.end()) throw std::out_of_range("no template named '" + name + "'");
  // Copy the recipe: building may register further templates.
  const Template recipe = it->second;
  GameObject& root = CreateGameObject(recipe.name, parent);
  root.SetActive(false);
  recipe.build(root);
  if (recipe.active) root.SetActive(true);
  return root;
}

GameObject& Templates::Instantiate(const std::string& name, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) {
  auto& reg = Globals::Get<TemplateRegistry>().templates;
  auto it = reg.find(name);
  if (it == reg.end()) throw std::out_of_range("no template named '" + name + "'");
  const Template recipe = it->second;
  GameObject& root = CreateGameObject(recipe.name, parent);
  root.SetActive(false);
  // The pose is set before the build, so the recipe can already read it. Both values are in world
  // space even when a parent is given.
  root.transform().SetPositionAndRotation(position, rotation);
  recipe.build(root);
  if (recipe.active) root.SetActive(true);
  return root;
}

}  // namespace engine
