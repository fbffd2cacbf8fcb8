# The receive road of the packet layer (framing, XTEA, stream inflation) over 10,000 packets,
# beside the bare Crypto++ XTEA and zlib inflate cost of the same bytes.
marok_benchmark(network_framing DEPENDS marok_network PkgConfig::CRYPTOPP ZLIB::ZLIB)
