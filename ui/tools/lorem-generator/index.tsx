import { LoremIpsum } from './LoremIpsum';

export default LoremIpsum;
