// Replaced by the text utilities' sources.
namespace talmeo {}
