// Scenes by name: each one is a build function that creates its objects in the world.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class World;

class SceneRegistry {
 public:
  using Build = std::function<void(World&)>;

  void Register(std::string name, Build build) { scenes_[std::move(name)] = std::move(build); }
  bool Contains(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }
  const Build* Find(std::string_view name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Build, std::less<>> scenes_;
};

}  // namespace engine
