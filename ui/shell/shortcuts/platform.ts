// The platform questions live in the bridge, where widgets below the shell can ask them too.
export { currentPlatform, isMacPlatform } from '../../bridge/platformName';
