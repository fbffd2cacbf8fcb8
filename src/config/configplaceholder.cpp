// Keeps the configuration library non-empty until its first classes land.
namespace marok::config {
}
