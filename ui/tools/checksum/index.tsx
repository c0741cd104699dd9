import { Checksum } from './Checksum';

export default Checksum;
