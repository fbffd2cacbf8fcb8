# Benchmarks of the chat and on-map texts.
marok_benchmark(text_storage_frame DEPENDS marok_chat)
