BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build images clean

run:
	scripts/install-deps.sh run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target tivelo
	$(BUILD)/tivelo

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

test:
	scripts/install-deps.sh test
	$(MAKE) build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Redraws the pictures in images/ from tools/drawimages.
images:
	scripts/install-deps.sh run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target drawimages
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/drawimages/drawimages images

clean:
	rm -rf $(BUILD)
