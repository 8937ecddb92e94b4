// Turns a movie into display objects. Each symbol gets one timeline, shared
// by all its instances; an instance is a Clip, or the class its symbol names
// through the class registry. Shapes, texts and pictures become Shape, Text
// and Bitmap; pictures are loaded once per movie; frame actions become frame
// scripts with their sound paths resolved. Every object built carries the
// movie's scope, and every clip can make a fresh instance of its symbol.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "platform/movie/MovieData.h"
#include "platform/movie/PathResolver.h"
#include "platform/movie/Result.h"
#include "platform/movie/SymbolGraph.h"

namespace platform::movie {

// Where a movie comes from: the reader has validated what it returns, so
// the builder need not check it again.
enum class MovieSource { Code, Reader };

class MovieBuilder {
public:
    // fileName is the movie's path from the application folder: it names
    // errors, and the movie's pictures and sounds are found from its folder.
    MovieBuilder(PathResolver paths, std::string fileName, ScopePtr scope,
                 const ClassRegistry& registry = ClassRegistry::Instance());

    // The root symbol's instance, its frame-1 children made. Fails (and
    // builds nothing) on a movie the validator refuses, a path that leaves
    // the application folder or a picture that cannot be loaded.
    Result<Owner<Clip>> Build(const Movie& movie, MovieSource source = MovieSource::Code);

private:
    using FactoryPtr = std::shared_ptr<const Clip::Factory>;
    std::vector<bool> Reachable(const SymbolGraph& graph, int root) const;
    std::optional<MovieError> LoadPictures(const Movie& movie, const std::vector<bool>& reachable);
    std::optional<MovieError> LoadPicture(const std::string& file, const std::string& place);
    Result<std::shared_ptr<const Timeline>> MakeTimeline(const Symbol& symbol, int index, const SymbolGraph& graph,
                                                         const std::vector<FactoryPtr>& factories);
    FactoryPtr MakeFactory(const Symbol& symbol, int index, std::shared_ptr<const Timeline> timeline);
    std::function<Owner<DisplayObject>()> MakeCreate(const Child& child, const FactoryPtr& instanceOf);
    std::shared_ptr<const PathDrawing> DrawingOf(const ShapeItem& item);
    MovieError Error(const std::string& place, const std::string& message) const;

    PathResolver paths;
    std::string fileName;
    std::string folder;
    ScopePtr scope;
    const ClassRegistry& registry;
    std::map<std::string, std::shared_ptr<BitmapData>> pictures;  // by the movie's name and by resolved path
    long pixels = 0;
    std::vector<std::string> warnings;  // debug lines for a build that succeeds
    // The drawings made so far in a build, by their item (equal items, one
    // drawing).
    struct ItemHash {
        std::size_t operator()(const ShapeItem* item) const;
    };
    struct ItemEqual {
        bool operator()(const ShapeItem* a, const ShapeItem* b) const;
    };
    std::unordered_map<const ShapeItem*, std::shared_ptr<const PathDrawing>, ItemHash, ItemEqual> drawings;
};

}  // namespace platform::movie
